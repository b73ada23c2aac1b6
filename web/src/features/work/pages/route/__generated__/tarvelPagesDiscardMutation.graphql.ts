/**
 * @generated SignedSource<<21776f79bb6faceefed9ee80b72f9c94>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesDiscardMutation$variables = {
  draftId: string;
};
export type tarvelPagesDiscardMutation$data = {
  readonly discardTarvelPageDraft: {
    readonly id: string;
    readonly status: string;
  } | null | undefined;
};
export type tarvelPagesDiscardMutation = {
  response: tarvelPagesDiscardMutation$data;
  variables: tarvelPagesDiscardMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "draftId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "draftId",
        "variableName": "draftId"
      }
    ],
    "concreteType": "TarvelPageDraft",
    "kind": "LinkedField",
    "name": "discardTarvelPageDraft",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "id",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "status",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPagesDiscardMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesDiscardMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "80980f81b8889378229dad787da84292",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesDiscardMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesDiscardMutation(\n  $draftId: ID!\n) {\n  discardTarvelPageDraft(draftId: $draftId) {\n    id\n    status\n  }\n}\n"
  }
};
})();

(node as any).hash = "0d8b91403d0f3d9bffc958ab9d7fbd03";

export default node;
