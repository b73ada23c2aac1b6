/**
 * @generated SignedSource<<c0c1c95c713f8974ed0d502599b754de>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPageActionsKeepAuthorityMutation$variables = {
  pageId: string;
};
export type tarvelPageActionsKeepAuthorityMutation$data = {
  readonly keepTarvelPageActionAuthority: {
    readonly draft: {
      readonly authorName: string | null | undefined;
      readonly id: string;
      readonly outOfDate: boolean;
      readonly problemCount: number;
      readonly version: number;
    } | null | undefined;
    readonly icon: string | null | undefined;
    readonly id: string;
    readonly published: boolean;
    readonly slug: string;
    readonly title: string;
    readonly waitingActions: ReadonlyArray<{
      readonly id: string;
      readonly label: string;
      readonly reason: string;
    }>;
  } | null | undefined;
};
export type tarvelPageActionsKeepAuthorityMutation = {
  response: tarvelPageActionsKeepAuthorityMutation$data;
  variables: tarvelPageActionsKeepAuthorityMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "pageId"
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
      }
    ],
    "concreteType": "TarvelBuildPage",
    "kind": "LinkedField",
    "name": "keepTarvelPageActionAuthority",
    "plural": false,
    "selections": [
      (v1/*:: as any*/),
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
        "name": "published",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageDraft",
        "kind": "LinkedField",
        "name": "draft",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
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
            "name": "authorName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "outOfDate",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "problemCount",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelPageWaitingAction",
        "kind": "LinkedField",
        "name": "waitingActions",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "label",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "reason",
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
    "name": "tarvelPageActionsKeepAuthorityMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelPageActionsKeepAuthorityMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "5b3e9ee7e8d12c0293b5d2078e448971",
    "id": null,
    "metadata": {},
    "name": "tarvelPageActionsKeepAuthorityMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPageActionsKeepAuthorityMutation(\n  $pageId: ID!\n) {\n  keepTarvelPageActionAuthority(pageId: $pageId) {\n    id\n    slug\n    title\n    icon\n    published\n    draft {\n      id\n      version\n      authorName\n      outOfDate\n      problemCount\n    }\n    waitingActions {\n      id\n      label\n      reason\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "755c825391b67397c63f9602aa0ef72c";

export default node;
