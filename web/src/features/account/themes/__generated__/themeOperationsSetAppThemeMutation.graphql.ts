/**
 * @generated SignedSource<<18ba6818cc71a79d3e3a083b95edb3ab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AppThemeSetInput = {
  appId: string;
  expectedAssignmentRevision?: number | null | undefined;
  themeId?: string | null | undefined;
  themeVersionId?: string | null | undefined;
};
export type themeOperationsSetAppThemeMutation$variables = {
  input: AppThemeSetInput;
};
export type themeOperationsSetAppThemeMutation$data = {
  readonly setAppTheme: {
    readonly appearance: {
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
    } | null | undefined;
    readonly error: {
      readonly code: string;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly theme: {
      readonly archived: boolean;
      readonly currentVersionId: string | null | undefined;
      readonly id: string;
      readonly name: string;
      readonly workingRevision: number;
    } | null | undefined;
  };
};
export type themeOperationsSetAppThemeMutation = {
  response: themeOperationsSetAppThemeMutation$data;
  variables: themeOperationsSetAppThemeMutation$variables;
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
  "name": "appId",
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
    "concreteType": "AppThemePayload",
    "kind": "LinkedField",
    "name": "setAppTheme",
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
        "concreteType": "AppThemeAppearance",
        "kind": "LinkedField",
        "name": "appearance",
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
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "currentVersionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workingRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "archived",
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
    "name": "themeOperationsSetAppThemeMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsSetAppThemeMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "d6cdc410e091e21746da9349c5c4938b",
    "id": null,
    "metadata": {},
    "name": "themeOperationsSetAppThemeMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsSetAppThemeMutation(\n  $input: AppThemeSetInput!\n) {\n  setAppTheme(input: $input) {\n    ok\n    appearance {\n      appId\n      preset\n      canManageTheme\n      blockedReason\n      theme {\n        appId\n        themeId\n        themeVersionId\n        themeVersion\n        themeName\n        assignmentRevision\n        followState\n        definition\n        canEditSource\n      }\n    }\n    theme {\n      id\n      name\n      currentVersionId\n      workingRevision\n      archived\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5d7a0889184e49fb2e35cad42bb1efe3";

export default node;
