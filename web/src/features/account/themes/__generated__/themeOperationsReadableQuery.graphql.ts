/**
 * @generated SignedSource<<e682541d03b526c4df44b729760508a2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type themeOperationsReadableQuery$variables = {
  includeArchived?: boolean | null | undefined;
};
export type themeOperationsReadableQuery$data = {
  readonly readableThemes: ReadonlyArray<{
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
  }>;
};
export type themeOperationsReadableQuery = {
  response: themeOperationsReadableQuery$data;
  variables: themeOperationsReadableQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "includeArchived"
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
        "name": "includeArchived",
        "variableName": "includeArchived"
      }
    ],
    "concreteType": "Theme",
    "kind": "LinkedField",
    "name": "readableThemes",
    "plural": true,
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
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "themeOperationsReadableQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "themeOperationsReadableQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "dee41a61c8aee22df1a5e030421d374a",
    "id": null,
    "metadata": {},
    "name": "themeOperationsReadableQuery",
    "operationKind": "query",
    "text": "query themeOperationsReadableQuery(\n  $includeArchived: Boolean\n) {\n  readableThemes(includeArchived: $includeArchived) {\n    id\n    name\n    description\n    definition\n    workingRevision\n    archived\n    currentVersionId\n    currentVersion {\n      id\n      version\n      definition\n      createdAt\n    }\n    versions {\n      id\n      version\n      note\n      createdAt\n    }\n    isWorkspaceDefault\n    canEdit\n    updatedAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "d606c6180a850558966ed36ac4d959b7";

export default node;
