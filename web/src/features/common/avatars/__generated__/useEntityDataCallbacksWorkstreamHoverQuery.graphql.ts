/**
 * @generated SignedSource<<21242d288702b2f762d78bb95cdb2d9c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksWorkstreamHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksWorkstreamHoverQuery$data = {
  readonly workstream: {
    readonly avatar: {
      readonly activeUntil: string | null | undefined;
      readonly liveness: string | null | undefined;
      readonly majorityItemKind: string | null | undefined;
      readonly originatingAi: string | null | undefined;
      readonly touchedItemCount: number | null | undefined;
      readonly workstreamClass: string | null | undefined;
    } | null | undefined;
    readonly goal: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksWorkstreamHoverQuery = {
  response: useEntityDataCallbacksWorkstreamHoverQuery$data;
  variables: useEntityDataCallbacksWorkstreamHoverQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "workstream",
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
        "name": "goal",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkstreamAvatar",
        "kind": "LinkedField",
        "name": "avatar",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workstreamClass",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "touchedItemCount",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "majorityItemKind",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "originatingAi",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "liveness",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "activeUntil",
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
    "name": "useEntityDataCallbacksWorkstreamHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksWorkstreamHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "ac260dd8a7c73872caaf6612fcfbaed6",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksWorkstreamHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksWorkstreamHoverQuery(\n  $id: ID!\n) {\n  workstream(id: $id) {\n    id\n    name\n    goal\n    avatar {\n      workstreamClass\n      touchedItemCount\n      majorityItemKind\n      originatingAi\n      liveness\n      activeUntil\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "958a1971fc23b373c9d8ce3f77f2f589";

export default node;
