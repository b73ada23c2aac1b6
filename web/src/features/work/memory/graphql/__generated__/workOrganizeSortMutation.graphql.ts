/**
 * @generated SignedSource<<49de6d408d31d062af21d2221d832202>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelBoardItemKind = "ARTIFACT" | "FILE" | "THREAD" | "%future added value";
export type TarvelOrganizeGroupInput = {
  existingGroupId?: string | null | undefined;
  key: string;
  name: string;
  rule?: string | null | undefined;
};
export type workOrganizeSortMutation$variables = {
  groups: ReadonlyArray<TarvelOrganizeGroupInput>;
  itemIds: ReadonlyArray<string>;
  tarvelId: string;
};
export type workOrganizeSortMutation$data = {
  readonly sortTarvelInboxOrganization: {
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
export type workOrganizeSortMutation = {
  response: workOrganizeSortMutation$data;
  variables: workOrganizeSortMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "groups"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "itemIds"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "groups",
        "variableName": "groups"
      },
      {
        "kind": "Variable",
        "name": "itemIds",
        "variableName": "itemIds"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelInboxOrganization",
    "kind": "LinkedField",
    "name": "sortTarvelInboxOrganization",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "workOrganizeSortMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "workOrganizeSortMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "f6434f934b763a7c3868ff879def2280",
    "id": null,
    "metadata": {},
    "name": "workOrganizeSortMutation",
    "operationKind": "mutation",
    "text": "mutation workOrganizeSortMutation(\n  $tarvelId: ID!\n  $groups: [TarvelOrganizeGroupInput!]!\n  $itemIds: [ID!]!\n) {\n  sortTarvelInboxOrganization(tarvelId: $tarvelId, groups: $groups, itemIds: $itemIds) {\n    groups {\n      key\n      name\n      rule\n      existingGroupId\n    }\n    placements {\n      kind\n      id\n      title\n      groupKey\n    }\n    inboxCount\n    truncated\n    proposeFailed\n    unanswered\n    sortIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "18d959ffcc303138b100ef630fd0b553";

export default node;
