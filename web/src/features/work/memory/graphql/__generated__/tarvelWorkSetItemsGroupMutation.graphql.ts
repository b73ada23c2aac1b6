/**
 * @generated SignedSource<<712ea82ba3a2f612ea3037c62e18bc26>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type TarvelWorkItemRefInput = {
  id: string;
  kind: TarvelBoardItemKind;
};
export type tarvelWorkSetItemsGroupMutation$variables = {
  items: ReadonlyArray<TarvelWorkItemRefInput>;
  tarvelId: string;
  workGroupId?: string | null | undefined;
};
export type tarvelWorkSetItemsGroupMutation$data = {
  readonly setTarvelItemsWorkGroup: {
    readonly movedItems: ReadonlyArray<{
      readonly id: string;
      readonly kind: TarvelBoardItemKind;
    }>;
    readonly skippedCount: number;
  };
};
export type tarvelWorkSetItemsGroupMutation = {
  response: tarvelWorkSetItemsGroupMutation$data;
  variables: tarvelWorkSetItemsGroupMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "items"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "workGroupId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "items",
        "variableName": "items"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "workGroupId",
        "variableName": "workGroupId"
      }
    ],
    "concreteType": "TarvelWorkMoveAnswer",
    "kind": "LinkedField",
    "name": "setTarvelItemsWorkGroup",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelWorkItemRef",
        "kind": "LinkedField",
        "name": "movedItems",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "id",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "skippedCount",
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
    "name": "tarvelWorkSetItemsGroupMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelWorkSetItemsGroupMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "5ee28338b695a0694f3aa6cf08c22553",
    "id": null,
    "metadata": {},
    "name": "tarvelWorkSetItemsGroupMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelWorkSetItemsGroupMutation(\n  $tarvelId: ID!\n  $items: [TarvelWorkItemRefInput!]!\n  $workGroupId: ID\n) {\n  setTarvelItemsWorkGroup(tarvelId: $tarvelId, items: $items, workGroupId: $workGroupId) {\n    movedItems {\n      kind\n      id\n    }\n    skippedCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "bde69e94245bbb6f0755335232cc53a6";

export default node;
