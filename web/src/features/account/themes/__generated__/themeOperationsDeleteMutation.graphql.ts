/**
 * @generated SignedSource<<c998030b5e33bb09bf47cf18336a277d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type themeOperationsDeleteMutation$variables = {
  themeId: string;
};
export type themeOperationsDeleteMutation$data = {
  readonly deleteTheme: {
    readonly error: {
      readonly code: string;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly themeId: string | null | undefined;
  };
};
export type themeOperationsDeleteMutation = {
  response: themeOperationsDeleteMutation$data;
  variables: themeOperationsDeleteMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "themeId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "themeId",
        "variableName": "themeId"
      }
    ],
    "concreteType": "ThemeDeletePayload",
    "kind": "LinkedField",
    "name": "deleteTheme",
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
        "name": "themeId",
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
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "themeOperationsDeleteMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsDeleteMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "7c4edcf3fc125d42b08aa06c71b3d364",
    "id": null,
    "metadata": {},
    "name": "themeOperationsDeleteMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsDeleteMutation(\n  $themeId: ID!\n) {\n  deleteTheme(themeId: $themeId) {\n    ok\n    themeId\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "f7667cb936fed37b787e6e6ec980d422";

export default node;
