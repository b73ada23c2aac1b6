/**
 * @generated SignedSource<<c992ea369777df5a14cf62525f52c1f0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugDataOperationsMarkTarvelThreadReadMutation$variables = {
  replyMessageId: string;
  rootMessageId: string;
  tarvelId: string;
};
export type tarvelSlugDataOperationsMarkTarvelThreadReadMutation$data = {
  readonly markTarvelThreadRead: {
    readonly unreadReplyCount: number | null | undefined;
  } | null | undefined;
};
export type tarvelSlugDataOperationsMarkTarvelThreadReadMutation = {
  response: tarvelSlugDataOperationsMarkTarvelThreadReadMutation$data;
  variables: tarvelSlugDataOperationsMarkTarvelThreadReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "replyMessageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "replyMessageId",
        "variableName": "replyMessageId"
      },
      {
        "kind": "Variable",
        "name": "rootMessageId",
        "variableName": "rootMessageId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelThreadReadState",
    "kind": "LinkedField",
    "name": "markTarvelThreadRead",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "unreadReplyCount",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSlugDataOperationsMarkTarvelThreadReadMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelSlugDataOperationsMarkTarvelThreadReadMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "02501059a4c496c7aa2748281457be5c",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugDataOperationsMarkTarvelThreadReadMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugDataOperationsMarkTarvelThreadReadMutation(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n  $replyMessageId: ID!\n) {\n  markTarvelThreadRead(tarvelId: $tarvelId, rootMessageId: $rootMessageId, replyMessageId: $replyMessageId) {\n    unreadReplyCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "630b4db6b038b821ab8787ffc31c658a";

export default node;
