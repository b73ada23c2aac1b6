/**
 * @generated SignedSource<<e48ac234dd725749fb8262b8f9dad071>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesRevertMutation$variables = {
  pageId: string;
  revisionId: string;
};
export type tarvelPagesRevertMutation$data = {
  readonly revertTarvelPage: {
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
  } | null | undefined;
};
export type tarvelPagesRevertMutation = {
  response: tarvelPagesRevertMutation$data;
  variables: tarvelPagesRevertMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "pageId"
  },
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "revisionId"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "pageId",
        "variableName": "pageId"
      },
      {
        "kind": "Variable",
        "name": "revisionId",
        "variableName": "revisionId"
      }
    ],
    "concreteType": "TarvelPage",
    "kind": "LinkedField",
    "name": "revertTarvelPage",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slug",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "kind",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "title",
        "storageKey": null
      },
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
          (v1/*:: as any*/),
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
          (v1/*:: as any*/),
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
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "createdBySessionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "revertsRevisionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "definition",
            "storageKey": null
          }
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
        "selections": [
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
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelPagesRevertMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesRevertMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "af3fb586292b6553f3109f317d21e86a",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesRevertMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesRevertMutation(\n  $pageId: ID!\n  $revisionId: ID!\n) {\n  revertTarvelPage(pageId: $pageId, revisionId: $revisionId) {\n    id\n    tarvelId\n    slug\n    kind\n    title\n    icon\n    purpose\n    recordType {\n      id\n      key\n      singular\n      plural\n    }\n    isRecordView\n    appliedRevision {\n      id\n      number\n      createdAt\n      createdBySessionId\n      revertsRevisionId\n      definition\n    }\n    inBar\n    problems {\n      path\n      code\n      message\n      severity\n    }\n    updatedAt\n    webUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "f0b9a5571cdd16fe818643e459064593";

export default node;
