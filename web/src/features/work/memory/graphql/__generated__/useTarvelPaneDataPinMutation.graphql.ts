/**
 * @generated SignedSource<<3c07afc873f8353f16bd25be4089494a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelPaneDataPinMutation$variables = {
  artifactId: string;
  tarvelId: string;
};
export type useTarvelPaneDataPinMutation$data = {
  readonly pinTarvelArtifact: {
    readonly pinnedArtifactIds: ReadonlyArray<string>;
  };
};
export type useTarvelPaneDataPinMutation = {
  response: useTarvelPaneDataPinMutation$data;
  variables: useTarvelPaneDataPinMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "artifactId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "artifactId",
        "variableName": "artifactId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelPinsAnswer",
    "kind": "LinkedField",
    "name": "pinTarvelArtifact",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "pinnedArtifactIds",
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
    "name": "useTarvelPaneDataPinMutation",
    "selections": (v2/*:: as any*/),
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
    "name": "useTarvelPaneDataPinMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "11bd8e2fa42148f910b10d3eefa7a561",
    "id": null,
    "metadata": {},
    "name": "useTarvelPaneDataPinMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelPaneDataPinMutation(\n  $tarvelId: ID!\n  $artifactId: ID!\n) {\n  pinTarvelArtifact(tarvelId: $tarvelId, artifactId: $artifactId) {\n    pinnedArtifactIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "3b88aceffee78d1bc1838394fe98f1d7";

export default node;
