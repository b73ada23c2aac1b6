/**
 * @generated SignedSource<<764a0a9a4bebb3e878f0b33dad865422>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesQuery$variables = {
  tarvelId: string;
};
export type tarvelPagesQuery$data = {
  readonly tarvelPages: {
    readonly bar: {
      readonly entries: ReadonlyArray<string>;
      readonly tarvelId: string;
      readonly version: number;
    };
    readonly drafts: ReadonlyArray<{
      readonly baseRevisionId: string | null | undefined;
      readonly changeSummary: string | null | undefined;
      readonly createdBySessionId: string | null | undefined;
      readonly definition: unknown | null | undefined;
      readonly expiresAt: string | null | undefined;
      readonly findings: ReadonlyArray<{
        readonly code: string;
        readonly message: string;
        readonly path: string;
        readonly severity: string;
      }>;
      readonly id: string;
      readonly kind: string;
      readonly pageId: string | null | undefined;
      readonly previewUrl: string | null | undefined;
      readonly requestedBy: string | null | undefined;
      readonly status: string;
      readonly title: string;
      readonly valid: boolean;
      readonly version: number;
    }>;
    readonly pages: ReadonlyArray<{
      readonly appliedRevision: {
        readonly createdAt: string;
        readonly createdBySessionId: string | null | undefined;
        readonly definition: unknown | null | undefined;
        readonly id: string;
        readonly number: number;
        readonly revertsRevisionId: string | null | undefined;
      } | null | undefined;
      readonly icon: string | null | undefined;
      readonly id: string;
      readonly inBar: boolean;
      readonly isRecordView: boolean;
      readonly kind: string;
      readonly problems: ReadonlyArray<{
        readonly code: string;
        readonly message: string;
        readonly path: string;
        readonly severity: string;
      }>;
      readonly purpose: string | null | undefined;
      readonly recordType: {
        readonly id: string;
        readonly key: string;
        readonly plural: string;
        readonly singular: string;
      } | null | undefined;
      readonly slug: string | null | undefined;
      readonly tarvelId: string;
      readonly title: string;
      readonly updatedAt: string | null | undefined;
      readonly webUrl: string | null | undefined;
    }>;
    readonly recordViews: ReadonlyArray<{
      readonly appliedRevision: {
        readonly createdAt: string;
        readonly createdBySessionId: string | null | undefined;
        readonly definition: unknown | null | undefined;
        readonly id: string;
        readonly number: number;
        readonly revertsRevisionId: string | null | undefined;
      } | null | undefined;
      readonly icon: string | null | undefined;
      readonly id: string;
      readonly inBar: boolean;
      readonly isRecordView: boolean;
      readonly kind: string;
      readonly problems: ReadonlyArray<{
        readonly code: string;
        readonly message: string;
        readonly path: string;
        readonly severity: string;
      }>;
      readonly purpose: string | null | undefined;
      readonly recordType: {
        readonly id: string;
        readonly key: string;
        readonly plural: string;
        readonly singular: string;
      } | null | undefined;
      readonly slug: string | null | undefined;
      readonly tarvelId: string;
      readonly title: string;
      readonly updatedAt: string | null | undefined;
      readonly webUrl: string | null | undefined;
    }>;
    readonly tarvelId: string;
    readonly viewerCanBuild: boolean;
    readonly viewerCanEdit: boolean;
  } | null | undefined;
};
export type tarvelPagesQuery = {
  response: tarvelPagesQuery$data;
  variables: tarvelPagesQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "tarvelId",
  "storageKey": null
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "version",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "kind",
  "storageKey": null
},
v5 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v6 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "createdBySessionId",
  "storageKey": null
},
v7 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "definition",
  "storageKey": null
},
v8 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "path",
    "storageKey": null
  },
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
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "severity",
    "storageKey": null
  }
],
v9 = [
  (v3/*:: as any*/),
  (v1/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "slug",
    "storageKey": null
  },
  (v4/*:: as any*/),
  (v5/*:: as any*/),
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "icon",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "purpose",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelPageRecordType",
    "kind": "LinkedField",
    "name": "recordType",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "key",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "singular",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "plural",
        "storageKey": null
      }
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "isRecordView",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelPageRevision",
    "kind": "LinkedField",
    "name": "appliedRevision",
    "plural": false,
    "selections": [
      (v3/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "number",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
        "storageKey": null
      },
      (v6/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "revertsRevisionId",
        "storageKey": null
      },
      (v7/*:: as any*/)
    ],
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "inBar",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "concreteType": "TarvelPageFinding",
    "kind": "LinkedField",
    "name": "problems",
    "plural": true,
    "selections": (v8/*:: as any*/),
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "updatedAt",
    "storageKey": null
  },
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "webUrl",
    "storageKey": null
  }
],
v10 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelPages",
    "kind": "LinkedField",
    "name": "tarvelPages",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanEdit",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanBuild",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageBar",
        "kind": "LinkedField",
        "name": "bar",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "entries",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPage",
        "kind": "LinkedField",
        "name": "pages",
        "plural": true,
        "selections": (v9/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPage",
        "kind": "LinkedField",
        "name": "recordViews",
        "plural": true,
        "selections": (v9/*:: as any*/),
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageDraft",
        "kind": "LinkedField",
        "name": "drafts",
        "plural": true,
        "selections": [
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pageId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "baseRevisionId",
            "storageKey": null
          },
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "status",
            "storageKey": null
          },
          (v4/*:: as any*/),
          (v5/*:: as any*/),
          (v7/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelPageFinding",
            "kind": "LinkedField",
            "name": "findings",
            "plural": true,
            "selections": (v8/*:: as any*/),
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "valid",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "requestedBy",
            "storageKey": null
          },
          (v6/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "previewUrl",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "changeSummary",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "expiresAt",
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
    "name": "tarvelPagesQuery",
    "selections": (v10/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesQuery",
    "selections": (v10/*:: as any*/)
  },
  "params": {
    "cacheID": "a5041f4afc00cec135beb2ae88a03da7",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesQuery",
    "operationKind": "query",
    "text": "query tarvelPagesQuery(\n  $tarvelId: ID!\n) {\n  tarvelPages(tarvelId: $tarvelId) {\n    tarvelId\n    viewerCanEdit\n    viewerCanBuild\n    bar {\n      tarvelId\n      version\n      entries\n    }\n    pages {\n      id\n      tarvelId\n      slug\n      kind\n      title\n      icon\n      purpose\n      recordType {\n        id\n        key\n        singular\n        plural\n      }\n      isRecordView\n      appliedRevision {\n        id\n        number\n        createdAt\n        createdBySessionId\n        revertsRevisionId\n        definition\n      }\n      inBar\n      problems {\n        path\n        code\n        message\n        severity\n      }\n      updatedAt\n      webUrl\n    }\n    recordViews {\n      id\n      tarvelId\n      slug\n      kind\n      title\n      icon\n      purpose\n      recordType {\n        id\n        key\n        singular\n        plural\n      }\n      isRecordView\n      appliedRevision {\n        id\n        number\n        createdAt\n        createdBySessionId\n        revertsRevisionId\n        definition\n      }\n      inBar\n      problems {\n        path\n        code\n        message\n        severity\n      }\n      updatedAt\n      webUrl\n    }\n    drafts {\n      id\n      pageId\n      baseRevisionId\n      version\n      status\n      kind\n      title\n      definition\n      findings {\n        path\n        code\n        message\n        severity\n      }\n      valid\n      requestedBy\n      createdBySessionId\n      previewUrl\n      changeSummary\n      expiresAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0f9f4fc610c4d5d99eb1eb8752975dc3";

export default node;
