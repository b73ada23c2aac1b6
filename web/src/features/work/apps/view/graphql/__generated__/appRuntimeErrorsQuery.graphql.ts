/**
 * @generated SignedSource<<add6c6b261913f5221969713e44b5806>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appRuntimeErrorsQuery$variables = {
  appId: string;
};
export type appRuntimeErrorsQuery$data = {
  readonly appRuntimeErrors: {
    readonly appId: string;
    readonly groups: ReadonlyArray<{
      readonly capabilityName: string | null | undefined;
      readonly code: string | null | undefined;
      readonly count: number;
      readonly firstSeenAt: string;
      readonly id: string;
      readonly kind: string;
      readonly lastSeenAt: string;
      readonly message: string;
      readonly source: string | null | undefined;
    }>;
    readonly totalGroups: number;
    readonly totalOccurrences: number;
  };
};
export type appRuntimeErrorsQuery = {
  response: appRuntimeErrorsQuery$data;
  variables: appRuntimeErrorsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "appId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      }
    ],
    "concreteType": "AppRuntimeErrorList",
    "kind": "LinkedField",
    "name": "appRuntimeErrors",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "appId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalGroups",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "totalOccurrences",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "AppRuntimeErrorGroup",
        "kind": "LinkedField",
        "name": "groups",
        "plural": true,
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
            "name": "kind",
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
            "name": "capabilityName",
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
            "name": "source",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "count",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "firstSeenAt",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "lastSeenAt",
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
    "name": "appRuntimeErrorsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "appRuntimeErrorsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "67af8232343dedf634452edee9fbd516",
    "id": null,
    "metadata": {},
    "name": "appRuntimeErrorsQuery",
    "operationKind": "query",
    "text": "query appRuntimeErrorsQuery(\n  $appId: ID!\n) {\n  appRuntimeErrors(appId: $appId) {\n    appId\n    totalGroups\n    totalOccurrences\n    groups {\n      id\n      kind\n      message\n      capabilityName\n      code\n      source\n      count\n      firstSeenAt\n      lastSeenAt\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "5cb961225bebe5b6fd6dbcc0805b5690";

export default node;
