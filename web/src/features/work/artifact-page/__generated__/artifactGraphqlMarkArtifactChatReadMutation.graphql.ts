/**
 * @generated SignedSource<<171ae86b1941d20d5cff7bc496a928de>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type artifactGraphqlMarkArtifactChatReadMutation$variables = {
  chatId: string;
  messageId: string;
};
export type artifactGraphqlMarkArtifactChatReadMutation$data = {
  readonly markArtifactChatRead: {
    readonly chatId: string;
    readonly unreadReplyCount: number;
  } | null | undefined;
};
export type artifactGraphqlMarkArtifactChatReadMutation = {
  response: artifactGraphqlMarkArtifactChatReadMutation$data;
  variables: artifactGraphqlMarkArtifactChatReadMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "chatId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "messageId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "chatId",
        "variableName": "chatId"
      },
      {
        "kind": "Variable",
        "name": "messageId",
        "variableName": "messageId"
      }
    ],
    "concreteType": "ArtifactChatReadState",
    "kind": "LinkedField",
    "name": "markArtifactChatRead",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "chatId",
        "storageKey": null
      },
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "artifactGraphqlMarkArtifactChatReadMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "artifactGraphqlMarkArtifactChatReadMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "be370a573ec3c6378e76d8a621943f18",
    "id": null,
    "metadata": {},
    "name": "artifactGraphqlMarkArtifactChatReadMutation",
    "operationKind": "mutation",
    "text": "mutation artifactGraphqlMarkArtifactChatReadMutation(\n  $chatId: ID!\n  $messageId: ID!\n) {\n  markArtifactChatRead(chatId: $chatId, messageId: $messageId) {\n    chatId\n    unreadReplyCount\n  }\n}\n"
  }
};
})();

(node as any).hash = "88b519b7d5e433bef31ef76e48f70374";

export default node;
