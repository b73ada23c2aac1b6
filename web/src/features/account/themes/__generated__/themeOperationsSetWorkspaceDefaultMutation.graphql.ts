/**
 * @generated SignedSource<<a4cfa5385c952ec7be7d63db09f37917>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type themeOperationsSetWorkspaceDefaultMutation$variables = {
  themeId?: string | null | undefined;
};
export type themeOperationsSetWorkspaceDefaultMutation$data = {
  readonly setWorkspaceDefaultTheme: {
    readonly error: {
      readonly code: string;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly theme: {
      readonly id: string;
      readonly isWorkspaceDefault: boolean;
    } | null | undefined;
  };
};
export type themeOperationsSetWorkspaceDefaultMutation = {
  response: themeOperationsSetWorkspaceDefaultMutation$data;
  variables: themeOperationsSetWorkspaceDefaultMutation$variables;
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
    "concreteType": "ThemePayload",
    "kind": "LinkedField",
    "name": "setWorkspaceDefaultTheme",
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
        "concreteType": "Theme",
        "kind": "LinkedField",
        "name": "theme",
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
            "name": "isWorkspaceDefault",
            "storageKey": null
          }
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
    "name": "themeOperationsSetWorkspaceDefaultMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsSetWorkspaceDefaultMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "671b033a94bccce7561b98a22b50c731",
    "id": null,
    "metadata": {},
    "name": "themeOperationsSetWorkspaceDefaultMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsSetWorkspaceDefaultMutation(\n  $themeId: ID\n) {\n  setWorkspaceDefaultTheme(themeId: $themeId) {\n    ok\n    theme {\n      id\n      isWorkspaceDefault\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "8b345114de0f89e4d812c332eac81176";

export default node;
