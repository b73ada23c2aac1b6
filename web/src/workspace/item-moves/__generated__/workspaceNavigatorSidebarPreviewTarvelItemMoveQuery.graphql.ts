/**
 * @generated SignedSource<<3010ab421a6a0a3e20f2e56a2ffdf561>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelItemInput = {
  artifactType?: string | null | undefined;
  id: string;
  kind: string;
};
export type workspaceNavigatorSidebarPreviewTarvelItemMoveQuery$variables = {
  items: ReadonlyArray<TarvelItemInput>;
  tarvelId: string;
};
export type workspaceNavigatorSidebarPreviewTarvelItemMoveQuery$data = {
  readonly previewTarvelItemMove: {
    readonly blockedReason: string | null | undefined;
    readonly canMove: boolean;
    readonly itemCount: number;
  };
};
export type workspaceNavigatorSidebarPreviewTarvelItemMoveQuery = {
  response: workspaceNavigatorSidebarPreviewTarvelItemMoveQuery$data;
  variables: workspaceNavigatorSidebarPreviewTarvelItemMoveQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "items"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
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
      }
    ],
    "concreteType": "TarvelItemMovePreview",
    "kind": "LinkedField",
    "name": "previewTarvelItemMove",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canMove",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "blockedReason",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "itemCount",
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
    "name": "workspaceNavigatorSidebarPreviewTarvelItemMoveQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceNavigatorSidebarPreviewTarvelItemMoveQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "e0ca772d0ed42d686b51d71ba70953f5",
    "id": null,
    "metadata": {},
    "name": "workspaceNavigatorSidebarPreviewTarvelItemMoveQuery",
    "operationKind": "query",
    "text": "query workspaceNavigatorSidebarPreviewTarvelItemMoveQuery(\n  $items: [TarvelItemInput!]!\n  $tarvelId: ID!\n) {\n  previewTarvelItemMove(items: $items, tarvelId: $tarvelId) {\n    canMove\n    blockedReason\n    itemCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "ae8f66642af4fcc90a81d074422479af";

export default node;
