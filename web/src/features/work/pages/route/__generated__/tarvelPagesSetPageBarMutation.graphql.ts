/**
 * @generated SignedSource<<52d0a8d906f2db061e94c7db82bd959d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelPagesSetPageBarMutation$variables = {
  entries: ReadonlyArray<string>;
  expectedVersion: number;
  tarvelId: string;
};
export type tarvelPagesSetPageBarMutation$data = {
  readonly setTarvelPageBar: {
    readonly entries: ReadonlyArray<string>;
    readonly tarvelId: string;
    readonly version: number;
  } | null | undefined;
};
export type tarvelPagesSetPageBarMutation = {
  response: tarvelPagesSetPageBarMutation$data;
  variables: tarvelPagesSetPageBarMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "entries"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "expectedVersion"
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
        "name": "entries",
        "variableName": "entries"
      },
      {
        "kind": "Variable",
        "name": "expectedVersion",
        "variableName": "expectedVersion"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelPageBar",
    "kind": "LinkedField",
    "name": "setTarvelPageBar",
    "plural": false,
    "selections": [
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
        "name": "version",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "entries",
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
    "name": "tarvelPagesSetPageBarMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "tarvelPagesSetPageBarMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "7fce48408b0d76678f394266b295a8e3",
    "id": null,
    "metadata": {},
    "name": "tarvelPagesSetPageBarMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelPagesSetPageBarMutation(\n  $tarvelId: ID!\n  $expectedVersion: Int!\n  $entries: [ID!]!\n) {\n  setTarvelPageBar(tarvelId: $tarvelId, expectedVersion: $expectedVersion, entries: $entries) {\n    tarvelId\n    version\n    entries\n  }\n}\n"
  }
};
})();

(node as any).hash = "663c7c7e91d0dfa948d6584ccb1ca651";

export default node;
