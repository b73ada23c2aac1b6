/**
 * @generated SignedSource<<8844c9221fb7f2687cb401d1289f5e72>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useThreadDecisionQuery$variables = {
  rootMessageId: string;
  tarvelId: string;
};
export type useThreadDecisionQuery$data = {
  readonly threadDecision: {
    readonly answer: {
      readonly optionId: string;
      readonly optionLabel: string;
      readonly reason: string | null | undefined;
    } | null | undefined;
    readonly closesAt: string | null | undefined;
    readonly createdAt: string;
    readonly fields: ReadonlyArray<{
      readonly id: string;
      readonly kind: string;
      readonly label: string;
      readonly required: boolean;
    }>;
    readonly id: string;
    readonly options: ReadonlyArray<{
      readonly id: string;
      readonly label: string;
      readonly reason: string;
    }>;
    readonly question: string;
    readonly raiserLabel: string | null | undefined;
    readonly rootMessageId: string;
    readonly tarvelId: string;
    readonly viewerCanAnswer: boolean;
  } | null | undefined;
};
export type useThreadDecisionQuery = {
  response: useThreadDecisionQuery$data;
  variables: useThreadDecisionQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "rootMessageId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "label",
  "storageKey": null
},
v4 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "reason",
  "storageKey": null
},
v5 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "rootMessageId",
        "variableName": "rootMessageId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "ThreadDecision",
    "kind": "LinkedField",
    "name": "threadDecision",
    "plural": false,
    "selections": [
      (v2/*:: as any*/),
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
        "name": "rootMessageId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "question",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "raiserLabel",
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
        "name": "closesAt",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "viewerCanAnswer",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionOption",
        "kind": "LinkedField",
        "name": "options",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          (v3/*:: as any*/),
          (v4/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionField",
        "kind": "LinkedField",
        "name": "fields",
        "plural": true,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "kind",
            "storageKey": null
          },
          (v3/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "required",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ThreadDecisionAnswer",
        "kind": "LinkedField",
        "name": "answer",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "optionId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "optionLabel",
            "storageKey": null
          },
          (v4/*:: as any*/)
        ],
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useThreadDecisionQuery",
    "selections": (v5/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useThreadDecisionQuery",
    "selections": (v5/*:: as any*/)
  },
  "params": {
    "cacheID": "fa087c26cb18218946fbb111910173c1",
    "id": null,
    "metadata": {},
    "name": "useThreadDecisionQuery",
    "operationKind": "query",
    "text": "query useThreadDecisionQuery(\n  $tarvelId: ID!\n  $rootMessageId: ID!\n) {\n  threadDecision(tarvelId: $tarvelId, rootMessageId: $rootMessageId) {\n    id\n    tarvelId\n    rootMessageId\n    question\n    raiserLabel\n    createdAt\n    closesAt\n    viewerCanAnswer\n    options {\n      id\n      label\n      reason\n    }\n    fields {\n      id\n      kind\n      label\n      required\n    }\n    answer {\n      optionId\n      optionLabel\n      reason\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "37688ffe5c2d4257a98c2cfa33da5335";

export default node;
