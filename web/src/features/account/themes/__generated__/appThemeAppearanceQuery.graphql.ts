/**
 * @generated SignedSource<<12eda7af521195a6667e3ddfb9db7cf6>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appThemeAppearanceQuery$variables = {
  appId: string;
};
export type appThemeAppearanceQuery$data = {
  readonly appThemeAppearance: {
    readonly appId: string;
    readonly blockedReason: string | null | undefined;
    readonly canManageTheme: boolean;
    readonly preset: string | null | undefined;
    readonly theme: {
      readonly appId: string;
      readonly assignmentRevision: number | null | undefined;
      readonly canEditSource: boolean;
      readonly definition: unknown | null | undefined;
      readonly followState: string;
      readonly themeId: string | null | undefined;
      readonly themeName: string | null | undefined;
      readonly themeVersion: number | null | undefined;
      readonly themeVersionId: string | null | undefined;
    } | null | undefined;
  };
};
export type appThemeAppearanceQuery = {
  response: appThemeAppearanceQuery$data;
  variables: appThemeAppearanceQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "appId",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      }
    ],
    "concreteType": "AppThemeAppearance",
    "kind": "LinkedField",
    "name": "appThemeAppearance",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "preset",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "canManageTheme",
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
        "concreteType": "AppThemeAssignment",
        "kind": "LinkedField",
        "name": "theme",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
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
            "name": "themeVersionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "themeVersion",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "themeName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "assignmentRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "followState",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "definition",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "canEditSource",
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
    "name": "appThemeAppearanceQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "appThemeAppearanceQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "b60fee74eba03a981fb47887d09e0c77",
    "id": null,
    "metadata": {},
    "name": "appThemeAppearanceQuery",
    "operationKind": "query",
    "text": "query appThemeAppearanceQuery(\n  $appId: ID!\n) {\n  appThemeAppearance(appId: $appId) {\n    appId\n    preset\n    canManageTheme\n    blockedReason\n    theme {\n      appId\n      themeId\n      themeVersionId\n      themeVersion\n      themeName\n      assignmentRevision\n      followState\n      definition\n      canEditSource\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "fc8eee94be7b9b671bfe9359bc692652";

export default node;
