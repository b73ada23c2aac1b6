/**
 * @generated SignedSource<<3eefe441df9a576061b5b6c9dedef49d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type settingsDisconnectSlackTokenMutation$variables = Record<PropertyKey, never>;
export type settingsDisconnectSlackTokenMutation$data = {
  readonly disconnectSlackToken: boolean;
};
export type settingsDisconnectSlackTokenMutation = {
  response: settingsDisconnectSlackTokenMutation$data;
  variables: settingsDisconnectSlackTokenMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "alias": null,
    "args": null,
    "kind": "ScalarField",
    "name": "disconnectSlackToken",
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": [],
    "kind": "Fragment",
    "metadata": null,
    "name": "settingsDisconnectSlackTokenMutation",
    "selections": (v0/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [],
    "kind": "Operation",
    "name": "settingsDisconnectSlackTokenMutation",
    "selections": (v0/*:: as any*/)
  },
  "params": {
    "cacheID": "0ab0e2b1911839793a441904b6c43811",
    "id": null,
    "metadata": {},
    "name": "settingsDisconnectSlackTokenMutation",
    "operationKind": "mutation",
    "text": "mutation settingsDisconnectSlackTokenMutation {\n  disconnectSlackToken\n}\n"
  }
};
})();

(node as any).hash = "5b3a580145bf693619831fddb4908105";

export default node;
