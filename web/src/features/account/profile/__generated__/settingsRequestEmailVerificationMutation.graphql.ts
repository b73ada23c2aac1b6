/**
 * @generated SignedSource<<994a8f57522e583d7b5789e6d6b78abc>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsRequestEmailVerificationMutation$variables = Record<PropertyKey, never>;
export type settingsRequestEmailVerificationMutation$data = {
  readonly requestEmailVerification: {
    readonly message: string | null | undefined;
    readonly success: boolean;
  };
};
export type settingsRequestEmailVerificationMutation = {
  response: settingsRequestEmailVerificationMutation$data;
  variables: settingsRequestEmailVerificationMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "concreteType": "EmailVerificationRequest",
    "kind": "LinkedField",
    "name": "requestEmailVerification",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "success",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "message",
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
    "name": "settingsRequestEmailVerificationMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "settingsRequestEmailVerificationMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "0e1a9d103269a68429ef10319f5d8acf",
    "id": null,
    "metadata": {},
    "name": "settingsRequestEmailVerificationMutation",
    "operationKind": "mutation",
    "text": "mutation settingsRequestEmailVerificationMutation {\n  requestEmailVerification {\n    success\n    message\n  }\n}\n"
  }
};
})();

(node as any).hash = "4f7f912b9fe80409fb67f47a395f853f";

export default node;
