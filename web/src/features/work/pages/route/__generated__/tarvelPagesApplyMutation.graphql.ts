/**
 * @generated SignedSource<<325d6548c61a02f27c6dc8b84e1f4b9f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type ApplyTarvelPageDraftInput = {
  addToBar?: boolean | null | undefined;
  draftId: string;
  expectedBarVersion?: number | null | undefined;
  version: number;
};
export type tarvelPagesApplyMutation$variables = {
  input: ApplyTarvelPageDraftInput;
};
export type tarvelPagesApplyMutation$data = {
  readonly applyTarvelPageDraft: {
    readonly bar: {
      readonly entries: ReadonlyArray<string>;
      readonly tarvelId: string;
      readonly version: number;
    } | null | undefined;
    readonly page: {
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
    readonly revision: {
      readonly id: string;
      readonly number: number;
    } | null | undefined;
    readonly stale: boolean;
    readonly undoRevisionId: string | null | undefined;
  } | null | undefined;
};
export type tarvelPagesApplyMutation = {
  response: tarvelPagesApplyMutation$data;
  variables: tarvelPagesApplyMutation$variables;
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
  "name": "tarvelId",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "number",
  "storageKey": null
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelPageApplyAnswer",
    "kind": "LinkedField",
    "name": "applyTarvelPageDraft",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "stale",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "undoRevisionId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPage",
        "kind": "LinkedField",
        "name": "page",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v2/*:: as any*/),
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
              (v3/*:: as any*/),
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
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageRevision",
        "kind": "LinkedField",
        "name": "revision",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          (v3/*:: as any*/)
        ],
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
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "version",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "entries",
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
    "name": "tarvelPagesApplyMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesApplyMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "a71b064fb4766bea9c50dd83fdca4ceb",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesApplyMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesApplyMutation(\n  $input: ApplyTarvelPageDraftInput!\n) {\n  applyTarvelPageDraft(input: $input) {\n    stale\n    undoRevisionId\n    page {\n      id\n      tarvelId\n      slug\n      kind\n      title\n      icon\n      purpose\n      recordType {\n        id\n        key\n        singular\n        plural\n      }\n      isRecordView\n      appliedRevision {\n        id\n        number\n        createdAt\n        createdBySessionId\n        revertsRevisionId\n        definition\n      }\n      inBar\n      problems {\n        path\n        code\n        message\n        severity\n      }\n      updatedAt\n      webUrl\n    }\n    revision {\n      id\n      number\n    }\n    bar {\n      tarvelId\n      version\n      entries\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "4160cea4003b0da131fb864ec777a5b6";

export default node;
