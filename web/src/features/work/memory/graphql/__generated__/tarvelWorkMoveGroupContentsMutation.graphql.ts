/**
 * @generated SignedSource<<ce66c6c6c4c65e5b9f278cec4aa26056>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelWorkMoveGroupContentsMutation$variables = {
  id: string;
  toWorkGroupId?: string | null | undefined;
};
export type tarvelWorkMoveGroupContentsMutation$data = {
  readonly moveTarvelWorkGroupContents: {
    readonly movedCount: number;
  };
};
export type tarvelWorkMoveGroupContentsMutation = {
  response: tarvelWorkMoveGroupContentsMutation$data;
  variables: tarvelWorkMoveGroupContentsMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "toWorkGroupId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      },
      {
        "kind": "Variable",
        "name": "toWorkGroupId",
        "variableName": "toWorkGroupId"
      }
    ],
    "concreteType": "TarvelWorkMoveContentsAnswer",
    "kind": "LinkedField",
    "name": "moveTarvelWorkGroupContents",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "movedCount",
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
    "name": "tarvelWorkMoveGroupContentsMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelWorkMoveGroupContentsMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "2a03345904e2de238cea6b513b06d72d",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkMoveGroupContentsMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkMoveGroupContentsMutation(\n  $id: ID!\n  $toWorkGroupId: ID\n) {\n  moveTarvelWorkGroupContents(id: $id, toWorkGroupId: $toWorkGroupId) {\n    movedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "4a0466fe62ca2a4c304ee39cec6c582a";

export default node;
