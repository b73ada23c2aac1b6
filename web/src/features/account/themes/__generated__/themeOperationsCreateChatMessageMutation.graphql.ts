/**
 * @generated SignedSource<<ca1371181feaa47713d40310551c1b61>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ThemeChatMessageInput = {
  body: string;
  generationId?: string | null | undefined;
  themeId: string;
};
export type themeOperationsCreateChatMessageMutation$variables = {
  input: ThemeChatMessageInput;
};
export type themeOperationsCreateChatMessageMutation$data = {
  readonly createThemeChatMessage: {
    readonly error: {
      readonly code: string;
      readonly message: string;
    } | null | undefined;
    readonly generation: {
      readonly definition: unknown | null | undefined;
      readonly id: string;
      readonly message: string | null | undefined;
      readonly prompt: string | null | undefined;
      readonly status: string;
      readonly themeId: string;
    } | null | undefined;
    readonly messageId: string | null | undefined;
    readonly ok: boolean;
  };
};
export type themeOperationsCreateChatMessageMutation = {
  response: themeOperationsCreateChatMessageMutation$data;
  variables: themeOperationsCreateChatMessageMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "message",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "ThemeChatMessagePayload",
    "kind": "LinkedField",
    "name": "createThemeChatMessage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "ok",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "messageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThemeGeneration",
        "kind": "LinkedField",
        "name": "generation",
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
            "name": "themeId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "prompt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "definition",
            "storageKey": null
          },
          (v1/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThemeError",
        "kind": "LinkedField",
        "name": "error",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "code",
            "storageKey": null
          },
          (v1/*:: as any*/)
        ],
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
    "name": "themeOperationsCreateChatMessageMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsCreateChatMessageMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "9aaee34b1192dad0c03fb7db3543ba28",
    "id": null,
    "metadata": {},
    "name": "themeOperationsCreateChatMessageMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsCreateChatMessageMutation(\n  $input: ThemeChatMessageInput!\n) {\n  createThemeChatMessage(input: $input) {\n    ok\n    messageId\n    generation {\n      id\n      themeId\n      status\n      prompt\n      definition\n      message\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "ece764cc194234aafe103d5e2da52292";

export default node;
