/**
 * @generated SignedSource<<7e073b00c368abf694f1479e4d73b245>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type DraftTarvelPageInput = {
  definition: unknown;
  pageId?: string | null | undefined;
  requestedBy?: string | null | undefined;
  tarvelId: string;
};
export type tarvelPagesDraftMutation$variables = {
  input: DraftTarvelPageInput;
};
export type tarvelPagesDraftMutation$data = {
  readonly draftTarvelPage: {
    readonly draft: {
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
    } | null | undefined;
    readonly findings: ReadonlyArray<{
      readonly code: string;
      readonly message: string;
      readonly path: string;
      readonly severity: string;
    }>;
    readonly previewSummary: string | null | undefined;
  } | null | undefined;
};
export type tarvelPagesDraftMutation = {
  response: tarvelPagesDraftMutation$data;
  variables: tarvelPagesDraftMutation$variables;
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
  "concreteType": "TarvelPageFinding",
  "kind": "LinkedField",
  "name": "findings",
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
    "concreteType": "TarvelPageDraftAnswer",
    "kind": "LinkedField",
    "name": "draftTarvelPage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageDraft",
        "kind": "LinkedField",
        "name": "draft",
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
            "name": "status",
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
            "name": "definition",
            "storageKey": null
          },
          (v1/*:: as any*/),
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
      },
      (v1/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "previewSummary",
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
    "name": "tarvelPagesDraftMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPagesDraftMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "825f06fb05163951cca48491cf367145",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesDraftMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesDraftMutation(\n  $input: DraftTarvelPageInput!\n) {\n  draftTarvelPage(input: $input) {\n    draft {\n      id\n      pageId\n      baseRevisionId\n      version\n      status\n      kind\n      title\n      definition\n      findings {\n        path\n        code\n        message\n        severity\n      }\n      valid\n      requestedBy\n      createdBySessionId\n      previewUrl\n      changeSummary\n      expiresAt\n    }\n    findings {\n      path\n      code\n      message\n      severity\n    }\n    previewSummary\n  }\n}\n"
  }
};
})();

(node as any).hash = "2bc87874f51906aaa8f94b8ba8ea9b20";

export default node;
