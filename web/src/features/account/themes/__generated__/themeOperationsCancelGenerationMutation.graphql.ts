/**
 * @generated SignedSource<<348d715c27a47b9ce50b8d47e6bcfea4>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type themeOperationsCancelGenerationMutation$variables = {
  id: string;
};
export type themeOperationsCancelGenerationMutation$data = {
  readonly cancelThemeGeneration: {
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
export type themeOperationsCancelGenerationMutation = {
  response: themeOperationsCancelGenerationMutation$data;
  variables: themeOperationsCancelGenerationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "ThemeGenerationPayload",
    "kind": "LinkedField",
    "name": "cancelThemeGeneration",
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
    "name": "themeOperationsCancelGenerationMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsCancelGenerationMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "b7037f76dadf7c2a218fabedf7129212",
    "id": null,
    "metadata": {},
    "name": "themeOperationsCancelGenerationMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsCancelGenerationMutation(\n  $id: ID!\n) {\n  cancelThemeGeneration(id: $id) {\n    ok\n    generation {\n      id\n      themeId\n      status\n      prompt\n      definition\n      message\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "d5fe8b90f5e3d6aff111fca717a8775d";

export default node;
