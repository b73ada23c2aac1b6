/**
 * @generated SignedSource<<fb1784de201d76ff621e6dc6e1b15774>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ThemeGenerationStartInput = {
  prompt: string;
  requestId: string;
  themeId: string;
};
export type themeOperationsStartGenerationMutation$variables = {
  input: ThemeGenerationStartInput;
};
export type themeOperationsStartGenerationMutation$data = {
  readonly startThemeGeneration: {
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
    readonly ok: boolean;
  };
};
export type themeOperationsStartGenerationMutation = {
  response: themeOperationsStartGenerationMutation$data;
  variables: themeOperationsStartGenerationMutation$variables;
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
    "concreteType": "ThemeGenerationPayload",
    "kind": "LinkedField",
    "name": "startThemeGeneration",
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
    "name": "themeOperationsStartGenerationMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsStartGenerationMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "185deccbf7c56ab1c429fe58c6acf0e6",
    "id": null,
    "metadata": {},
    "name": "themeOperationsStartGenerationMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsStartGenerationMutation(\n  $input: ThemeGenerationStartInput!\n) {\n  startThemeGeneration(input: $input) {\n    ok\n    generation {\n      id\n      themeId\n      status\n      prompt\n      definition\n      message\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "6a892bb86706371df8c327a3985ce2d3";

export default node;
