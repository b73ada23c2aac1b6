/**
 * @generated SignedSource<<aec79cda168f66b1386ef5ce3257a7a0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesReplyToRowMutation$variables = {
  rowId: string;
  text: string;
};
export type tarvelPagesReplyToRowMutation$data = {
  readonly replyToDatatableRow: {
    readonly authorName: string | null | undefined;
    readonly createdAt: string;
    readonly id: string;
    readonly text: string;
  };
};
export type tarvelPagesReplyToRowMutation = {
  response: tarvelPagesReplyToRowMutation$data;
  variables: tarvelPagesReplyToRowMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "rowId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "text"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rowId",
        "variableName": "rowId"
      },
      {
        "kind": "Variable",
        "name": "text",
        "variableName": "text"
      }
    ],
    "concreteType": "RecordPageReply",
    "kind": "LinkedField",
    "name": "replyToDatatableRow",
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
        "name": "authorName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "text",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "tarvelPagesReplyToRowMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesReplyToRowMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "fdcc8d4395d47e4c21130102c53c5923",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesReplyToRowMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesReplyToRowMutation(\n  $rowId: ID!\n  $text: String!\n) {\n  replyToDatatableRow(rowId: $rowId, text: $text) {\n    id\n    authorName\n    text\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "b26ca75b83321e14e45ea8d50a90935d";

export default node;
