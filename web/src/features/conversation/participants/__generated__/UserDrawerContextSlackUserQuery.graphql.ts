/**
 * @generated SignedSource<<22df2f1ac3ae7d042a9ee1ef2718a4da>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UserDrawerContextSlackUserQuery$variables = {
  id: string;
};
export type UserDrawerContextSlackUserQuery$data = {
  readonly slackUser: {
    readonly company: string | null | undefined;
    readonly createdAt: string | null | undefined;
    readonly id: string;
    readonly jobTitle: string | null | undefined;
    readonly notes: string | null | undefined;
    readonly phone: string | null | undefined;
    readonly slackAvatarUrl: string | null | undefined;
    readonly slackEmail: string | null | undefined;
    readonly slackId: string | null | undefined;
    readonly slackName: string | null | undefined;
    readonly slackTeamId: string | null | undefined;
    readonly slackType: string | null | undefined;
  } | null | undefined;
};
export type UserDrawerContextSlackUserQuery = {
  response: UserDrawerContextSlackUserQuery$data;
  variables: UserDrawerContextSlackUserQuery$variables;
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
    "concreteType": "SlackUser",
    "kind": "LinkedField",
    "name": "slackUser",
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
        "name": "slackId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slackTeamId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slackName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slackEmail",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slackType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "slackAvatarUrl",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "phone",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "company",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "jobTitle",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "notes",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "createdAt",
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
    "name": "UserDrawerContextSlackUserQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "UserDrawerContextSlackUserQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0b227c84efe58aace87ee7b79fb23f01",
    "id": null,
    "metadata": {},
    "name": "UserDrawerContextSlackUserQuery",
    "operationKind": "query",
    "text": "query UserDrawerContextSlackUserQuery(\n  $id: ID!\n) {\n  slackUser(id: $id) {\n    id\n    slackId\n    slackTeamId\n    slackName\n    slackEmail\n    slackType\n    slackAvatarUrl\n    phone\n    company\n    jobTitle\n    notes\n    createdAt\n  }\n}\n"
  }
};
})();

(node as any).hash = "f633cdbac4ba8e503300e323d5dfd5ab";

export default node;
