/**
 * @generated SignedSource<<dd6edd8e5822cd19f190d74eaeed45ae>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ThemeRestoreInput = {
  expectedCurrentVersionId?: string | null | undefined;
  expectedWorkingRevision: number;
  requestId: string;
  themeId: string;
  versionId: string;
};
export type themeOperationsRestoreMutation$variables = {
  input: ThemeRestoreInput;
};
export type themeOperationsRestoreMutation$data = {
  readonly restoreTheme: {
    readonly error: {
      readonly code: string;
      readonly message: string;
    } | null | undefined;
    readonly ok: boolean;
    readonly theme: {
      readonly archived: boolean;
      readonly canEdit: boolean;
      readonly currentVersion: {
        readonly createdAt: string | null | undefined;
        readonly definition: unknown;
        readonly id: string;
        readonly version: number;
      } | null | undefined;
      readonly currentVersionId: string | null | undefined;
      readonly definition: unknown;
      readonly description: string | null | undefined;
      readonly id: string;
      readonly isWorkspaceDefault: boolean;
      readonly name: string;
      readonly updatedAt: string | null | undefined;
      readonly versions: ReadonlyArray<{
        readonly createdAt: string | null | undefined;
        readonly id: string;
        readonly note: string | null | undefined;
        readonly version: number;
      }>;
      readonly workingRevision: number;
    } | null | undefined;
  };
};
export type themeOperationsRestoreMutation = {
  response: themeOperationsRestoreMutation$data;
  variables: themeOperationsRestoreMutation$variables;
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
  "name": "id",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "definition",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdAt",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "ThemePayload",
    "kind": "LinkedField",
    "name": "restoreTheme",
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
          (v1/*:: as any*/),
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
            "name": "description",
            "storageKey": null
          },
          (v2/*:: as any*/),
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
            "concreteType": "ThemeVersion",
            "kind": "LinkedField",
            "name": "currentVersion",
            "plural": false,
            "selections": [
              (v1/*:: as any*/),
              (v3/*:: as any*/),
              (v2/*:: as any*/),
              (v4/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "ThemeVersion",
            "kind": "LinkedField",
            "name": "versions",
            "plural": true,
            "selections": [
              (v1/*:: as any*/),
              (v3/*:: as any*/),
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "note",
                "storageKey": null
              },
              (v4/*:: as any*/)
            ],
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "isWorkspaceDefault",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "canEdit",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "updatedAt",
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
    "name": "themeOperationsRestoreMutation",
    "selections": (v5/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsRestoreMutation",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "8bcdb0ff5b93a001bc2541d467d5c2c6",
    "id": null,
    "metadata": {},
    "name": "themeOperationsRestoreMutation",
    "operationKind": "mutation",
    "text": "mutation themeOperationsRestoreMutation(\n  $input: ThemeRestoreInput!\n) {\n  restoreTheme(input: $input) {\n    ok\n    theme {\n      id\n      name\n      description\n      definition\n      workingRevision\n      archived\n      currentVersionId\n      currentVersion {\n        id\n        version\n        definition\n        createdAt\n      }\n      versions {\n        id\n        version\n        note\n        createdAt\n      }\n      isWorkspaceDefault\n      canEdit\n      updatedAt\n    }\n    error {\n      code\n      message\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "a8b5eca404a6226877c472568c4c63ae";

export default node;
