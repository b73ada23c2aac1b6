/**
 * @generated SignedSource<<47fca31ba33b4a49ee0c628f2bc483ed>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksConnectionActorGroupHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksConnectionActorGroupHoverQuery$data = {
  readonly connectionActorGroup: {
    readonly description: string | null | undefined;
    readonly id: string;
    readonly memberCount: number | null | undefined;
    readonly memberPreview: ReadonlyArray<{
      readonly avatarUrl: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
    }> | null | undefined;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksConnectionActorGroupHoverQuery = {
  response: useEntityDataCallbacksConnectionActorGroupHoverQuery$data;
  variables: useEntityDataCallbacksConnectionActorGroupHoverQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "id"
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
        "name": "id",
        "variableName": "id"
      }
    ],
    "concreteType": "ConnectionActorGroup",
    "kind": "LinkedField",
    "name": "connectionActorGroup",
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
        "name": "description",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "memberCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "ConnectionActorGroupMember",
        "kind": "LinkedField",
        "name": "memberPreview",
        "plural": true,
        "selections": [
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "displayName",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "avatarUrl",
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
    "name": "useEntityDataCallbacksConnectionActorGroupHoverQuery",
    "selections": (v2/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksConnectionActorGroupHoverQuery",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "736ab21318df3ea4b1dd0024cf69434c",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksConnectionActorGroupHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksConnectionActorGroupHoverQuery(\n  $id: ID!\n) {\n  connectionActorGroup(id: $id) {\n    id\n    name\n    description\n    memberCount\n    memberPreview {\n      id\n      displayName\n      avatarUrl\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "9a51607cb49cfe39b3954244eeae1a0b";

export default node;
