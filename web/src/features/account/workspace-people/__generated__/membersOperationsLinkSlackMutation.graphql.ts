/**
 * @generated SignedSource<<db1765d5822a3ef85d780d1883aa57ad>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type membersOperationsLinkSlackMutation$variables = {
  slackUserId: string;
  userId: string;
};
export type membersOperationsLinkSlackMutation$data = {
  readonly linkWorkspaceMemberSlackUser: {
    readonly id: string;
    readonly slackUser: {
      readonly id: string;
      readonly name: string | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type membersOperationsLinkSlackMutation = {
  response: membersOperationsLinkSlackMutation$data;
  variables: membersOperationsLinkSlackMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "slackUserId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "userId"
},
v2 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "id",
  "storageKey": null
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "slackUserId",
        "variableName": "slackUserId"
      },
      {
        "kind": "Variable",
        "name": "userId",
        "variableName": "userId"
      }
    ],
    "concreteType": "WorkspaceMember",
    "kind": "LinkedField",
    "name": "linkWorkspaceMemberSlackUser",
    "plural": false,
    "selections": [
      (v2/*:: as any*/),
      {
        "alias": null,
        "args": null,
        "concreteType": "WorkspaceMemberSlackUser",
        "kind": "LinkedField",
        "name": "slackUser",
        "plural": false,
        "selections": [
          (v2/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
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
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "membersOperationsLinkSlackMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "membersOperationsLinkSlackMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "197cc690210474ad143970448295cc20",
    "id": null,
    "metadata": {},
    "name": "membersOperationsLinkSlackMutation",
    "operationKind": "mutation",
    "text": "mutation membersOperationsLinkSlackMutation(\n  $userId: ID!\n  $slackUserId: ID!\n) {\n  linkWorkspaceMemberSlackUser(userId: $userId, slackUserId: $slackUserId) {\n    id\n    slackUser {\n      id\n      name\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "d164a278655392a46631c2d874cc5b1f";

export default node;
