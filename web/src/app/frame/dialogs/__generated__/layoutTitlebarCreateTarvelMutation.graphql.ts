/**
 * @generated SignedSource<<5684b33fc266a651195d85e1af0c5e4b>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type CreateTarvelInput = {
  iconReaction?: string | null | undefined;
  isProtected: boolean;
  memberUserIds: ReadonlyArray<string>;
  name: string;
  visibility: string;
};
export type layoutTitlebarCreateTarvelMutation$variables = {
  input: CreateTarvelInput;
};
export type layoutTitlebarCreateTarvelMutation$data = {
  readonly createTarvel: {
    readonly displayName: string | null | undefined;
    readonly id: string;
    readonly name: string;
    readonly routeName: string | null | undefined;
  } | null | undefined;
};
export type layoutTitlebarCreateTarvelMutation = {
  response: layoutTitlebarCreateTarvelMutation$data;
  variables: layoutTitlebarCreateTarvelMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "Tarvel",
    "kind": "LinkedField",
    "name": "createTarvel",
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
        "name": "name",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "displayName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "routeName",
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
    "name": "layoutTitlebarCreateTarvelMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "layoutTitlebarCreateTarvelMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "785ab5d4ae292b7da71e3fea3dbe20dd",
    "id": null,
    "metadata": {},
    "name": "layoutTitlebarCreateTarvelMutation",
    "operationKind": "mutation",
    "text": "mutation layoutTitlebarCreateTarvelMutation(\n  $input: CreateTarvelInput!\n) {\n  createTarvel(input: $input) {\n    id\n    name\n    displayName\n    routeName\n  }\n}\n"
  }
};
})();

(node as any).hash = "a478c3b30709060f441d2c015db53e4e";

export default node;
