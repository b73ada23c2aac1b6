/**
 * @generated SignedSource<<bf6a2ddfd2cbf7e4041eb7a97db270a0>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type workspaceConnectionSettingsTarvelMembersQuery$variables = {
  tarvelId: string;
};
export type workspaceConnectionSettingsTarvelMembersQuery$data = {
  readonly workspaceDataAdapterMembers: ReadonlyArray<{
    readonly displayName: string;
    readonly id: string;
  }>;
};
export type workspaceConnectionSettingsTarvelMembersQuery = {
  response: workspaceConnectionSettingsTarvelMembersQuery$data;
  variables: workspaceConnectionSettingsTarvelMembersQuery$variables;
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
    "concreteType": "WorkspaceDataAdapterMember",
    "kind": "LinkedField",
    "name": "workspaceDataAdapterMembers",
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
        "name": "displayName",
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
    "name": "workspaceConnectionSettingsTarvelMembersQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workspaceConnectionSettingsTarvelMembersQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "70db41fcacc32c6c8383daa718bc70cc",
    "id": null,
    "metadata": {},
    "name": "workspaceConnectionSettingsTarvelMembersQuery",
    "operationKind": "query",
    "text": "query workspaceConnectionSettingsTarvelMembersQuery(\n  $tarvelId: ID!\n) {\n  workspaceDataAdapterMembers(tarvelId: $tarvelId) {\n    id\n    displayName\n  }\n}\n"
  }
};
})();

(node as any).hash = "da7aa43128e4591fda5984ca1163e246";

export default node;
