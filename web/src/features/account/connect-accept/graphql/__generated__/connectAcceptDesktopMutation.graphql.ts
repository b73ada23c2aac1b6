/**
 * @generated SignedSource<<b72198538bd4058f6baa66165616ab8a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type AcceptTarvelShareInvitationV2Input = {
  alias?: string | null | undefined;
  token: string;
};
export type connectAcceptDesktopMutation$variables = {
  input: AcceptTarvelShareInvitationV2Input;
};
export type connectAcceptDesktopMutation$data = {
  readonly acceptTarvelShareInvitationV2: {
    readonly grant: {
      readonly id: string;
    } | null | undefined;
    readonly tarvel: {
      readonly accountId: string | null | undefined;
      readonly displayName: string | null | undefined;
      readonly id: string;
      readonly name: string;
    } | null | undefined;
  };
};
export type connectAcceptDesktopMutation = {
  response: connectAcceptDesktopMutation$data;
  variables: connectAcceptDesktopMutation$variables;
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
    "concreteType": "AcceptTarvelShareInvitationV2Payload",
    "kind": "LinkedField",
    "name": "acceptTarvelShareInvitationV2",
    "plural": false,
    "selections": [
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
            "name": "accountId",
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
            "name": "displayName",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelShareGrant",
        "kind": "LinkedField",
        "name": "grant",
        "plural": false,
        "selections": [
          (v1/*:: as any*/)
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
    "name": "connectAcceptDesktopMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "connectAcceptDesktopMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "15153d14d5d595d8b77026cc79c942c5",
    "id": null,
    "metadata": {},
    "name": "connectAcceptDesktopMutation",
    "operationKind": "mutation",
    "text": "mutation connectAcceptDesktopMutation(\n  $input: AcceptTarvelShareInvitationV2Input!\n) {\n  acceptTarvelShareInvitationV2(input: $input) {\n    tarvel {\n      id\n      accountId\n      name\n      displayName\n    }\n    grant {\n      id\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0c0baf0d9f7776c3154260309fac95a0";

export default node;
