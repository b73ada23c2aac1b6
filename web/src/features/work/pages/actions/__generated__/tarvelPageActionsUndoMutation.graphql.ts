/**
 * @generated SignedSource<<daef9c1504282c9e9986b8d8a4704323>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPageActionsUndoMutation$variables = {
  receiptId: string;
};
export type tarvelPageActionsUndoMutation$data = {
  readonly undoTarvelPageAction: {
    readonly message: string | null | undefined;
    readonly undone: boolean;
  };
};
export type tarvelPageActionsUndoMutation = {
  response: tarvelPageActionsUndoMutation$data;
  variables: tarvelPageActionsUndoMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "receiptId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "receiptId",
        "variableName": "receiptId"
      }
    ],
    "concreteType": "TarvelPageUndoResult",
    "kind": "LinkedField",
    "name": "undoTarvelPageAction",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "undone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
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
    "name": "tarvelPageActionsUndoMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPageActionsUndoMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "8e899fe86a7bb97d36db3d3fc4acbb47",
    "id": null,
    "metadata": {},
    "name": "tarvelPageActionsUndoMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPageActionsUndoMutation(\n  $receiptId: ID!\n) {\n  undoTarvelPageAction(receiptId: $receiptId) {\n    undone\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "6f285f6ea89829c7d09617dba234b544";

export default node;
