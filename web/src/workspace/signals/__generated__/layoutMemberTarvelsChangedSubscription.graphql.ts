/**
 * @generated SignedSource<<755d2d3aeb8e51e71f96234402f71dab>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type layoutMemberTarvelsChangedSubscription$variables = Record<PropertyKey, never>;
export type layoutMemberTarvelsChangedSubscription$data = {
  readonly memberTarvelsChanged: {
    readonly kind: string;
    readonly tarvelId: string;
    readonly userId: string | null | undefined;
  };
};
export type layoutMemberTarvelsChangedSubscription = {
  response: layoutMemberTarvelsChangedSubscription$data;
  variables: layoutMemberTarvelsChangedSubscription$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "MemberTarvelsChange",
    "kind": "LinkedField",
    "name": "memberTarvelsChanged",
    "plural": false,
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
        "name": "tarvelId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "userId",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "layoutMemberTarvelsChangedSubscription",
    "selections": (v0/*:: as any*/),
    "type": "Subscription",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "layoutMemberTarvelsChangedSubscription",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "f98000efdc62118e9d0c51329086094f",
    "id": null,
    "metadata": {},
    "name": "layoutMemberTarvelsChangedSubscription",
    "operationKind": "subscription",
    "text": "subscription layoutMemberTarvelsChangedSubscription {\n  memberTarvelsChanged {\n    kind\n    tarvelId\n    userId\n  }\n}\n"
  }
};
})();

(node as any).hash = "fd6bd936c81b44e84ec304f4fb7383f7";

export default node;
