/**
 * @generated SignedSource<<84e1d863711ea5ee880fba05d0ba40e8>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useEntityDataCallbacksEmailUserHoverQuery$variables = {
  id: string;
};
export type useEntityDataCallbacksEmailUserHoverQuery$data = {
  readonly emailUser: {
    readonly email: string | null | undefined;
    readonly id: string;
    readonly name: string | null | undefined;
  } | null | undefined;
};
export type useEntityDataCallbacksEmailUserHoverQuery = {
  response: useEntityDataCallbacksEmailUserHoverQuery$data;
  variables: useEntityDataCallbacksEmailUserHoverQuery$variables;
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
    "concreteType": "EmailUser",
    "kind": "LinkedField",
    "name": "emailUser",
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
        "name": "email",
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
    "name": "useEntityDataCallbacksEmailUserHoverQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "useEntityDataCallbacksEmailUserHoverQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "82cd57d2ef1731b9a8e8c39940ea7fde",
    "id": null,
    "metadata": {},
    "name": "useEntityDataCallbacksEmailUserHoverQuery",
    "operationKind": "query",
    "text": "query useEntityDataCallbacksEmailUserHoverQuery(\n  $id: ID!\n) {\n  emailUser(id: $id) {\n    id\n    name\n    email\n  }\n}\n"
  }
};
})();

(node as any).hash = "d58f95124d644410ec98a8fc6b10a8e1";

export default node;
