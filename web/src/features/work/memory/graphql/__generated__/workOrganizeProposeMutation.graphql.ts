/**
 * @generated SignedSource<<f7dbb27a6a9ebd22c3e4d963a7b1f31e>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type workOrganizeProposeMutation$variables = {
  tarvelId: string;
};
export type workOrganizeProposeMutation$data = {
  readonly proposeTarvelInboxOrganization: {
    readonly groups: ReadonlyArray<{
      readonly existingGroupId: string | null | undefined;
      readonly key: string;
      readonly name: string;
      readonly rule: string | null | undefined;
    }>;
    readonly inboxCount: number;
    readonly placements: ReadonlyArray<{
      readonly groupKey: string;
      readonly id: string;
      readonly kind: TarvelBoardItemKind;
      readonly title: string;
    }>;
    readonly proposeFailed: boolean;
    readonly sortIds: ReadonlyArray<string>;
    readonly truncated: boolean;
    readonly unanswered: ReadonlyArray<string>;
  };
};
export type workOrganizeProposeMutation = {
  response: workOrganizeProposeMutation$data;
  variables: workOrganizeProposeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelInboxOrganization",
    "kind": "LinkedField",
    "name": "proposeTarvelInboxOrganization",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelOrganizeGroup",
        "kind": "LinkedField",
        "name": "groups",
        "plural": true,
        "selections": [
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
            "name": "name",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "rule",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "existingGroupId",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelOrganizePlacement",
        "kind": "LinkedField",
        "name": "placements",
        "plural": true,
        "selections": [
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
            "name": "id",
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
            "name": "groupKey",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "inboxCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "truncated",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "proposeFailed",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "unanswered",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "sortIds",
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
    "name": "workOrganizeProposeMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workOrganizeProposeMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "d97bdce668b819d8cc915fa437822c4c",
    "id": null,
    "metadata": {},
    "name": "workOrganizeProposeMutation",
    "operationKind": "mutation",
    "text": "mutation workOrganizeProposeMutation(\n  $tarvelId: ID!\n) {\n  proposeTarvelInboxOrganization(tarvelId: $tarvelId) {\n    groups {\n      key\n      name\n      rule\n      existingGroupId\n    }\n    placements {\n      kind\n      id\n      title\n      groupKey\n    }\n    inboxCount\n    truncated\n    proposeFailed\n    unanswered\n    sortIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "ba726f81be201b98e192d7028e0f9382";

export default node;
