/**
 * @generated SignedSource<<10ec7289139215d2cab99409e3cd1e5e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type MoveWorkstreamInput = {
  audienceVersionToken: string;
  destinationTarvelId: string;
  expectedTarvelId: string;
  expectedTarvelRevision?: number | null | undefined;
  exposureConfirmation?: string | null | undefined;
  workstreamId: string;
};
export type workstreamIndexMoveWorkstreamMutation$variables = {
  input: MoveWorkstreamInput;
};
export type workstreamIndexMoveWorkstreamMutation$data = {
  readonly moveWorkstream: {
    readonly destinationTarvelSlug: string | null | undefined;
    readonly workstream: {
      readonly id: string;
      readonly tarvel: {
        readonly id: string;
        readonly name: string;
        readonly routeName: string | null | undefined;
      } | null | undefined;
      readonly tarvelRevision: number | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type workstreamIndexMoveWorkstreamMutation = {
  response: workstreamIndexMoveWorkstreamMutation$data;
  variables: workstreamIndexMoveWorkstreamMutation$variables;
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
    "concreteType": "WorkstreamMoveResult",
    "kind": "LinkedField",
    "name": "moveWorkstream",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "Workstream",
        "kind": "LinkedField",
        "name": "workstream",
        "plural": false,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "tarvelRevision",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "Tarvel",
            "kind": "LinkedField",
            "name": "tarvel",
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
                "name": "routeName",
                "storageKey": null
              }
            ],
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "destinationTarvelSlug",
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
    "name": "workstreamIndexMoveWorkstreamMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexMoveWorkstreamMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "237f72bf4dee3c3554292c4e2d4dc83b",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexMoveWorkstreamMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexMoveWorkstreamMutation(\n  $input: MoveWorkstreamInput!\n) {\n  moveWorkstream(input: $input) {\n    workstream {\n      id\n      tarvelRevision\n      tarvel {\n        id\n        name\n        routeName\n      }\n    }\n    destinationTarvelSlug\n  }\n}\n"
  }
};
})();

(node as any).hash = "3cba4e4a5b7f9c8736b573f596ce6561";

export default node;
