/**
 * @generated SignedSource<<3d43b06d574969e170da96913646562c>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useTarvelPaneDataUnpinMutation$variables = {
  artifactId: string;
  tarvelId: string;
};
export type useTarvelPaneDataUnpinMutation$data = {
  readonly unpinTarvelArtifact: {
    readonly pinnedArtifactIds: ReadonlyArray<string>;
  };
};
export type useTarvelPaneDataUnpinMutation = {
  response: useTarvelPaneDataUnpinMutation$data;
  variables: useTarvelPaneDataUnpinMutation$variables;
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
    "name": "unpinTarvelArtifact",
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
    "name": "useTarvelPaneDataUnpinMutation",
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
    "name": "useTarvelPaneDataUnpinMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "6a4190834c92d84f23b798984126af6f",
    "id": null,
    "metadata": {},
    "name": "useTarvelPaneDataUnpinMutation",
    "operationKind": "mutation",
    "text": "mutation useTarvelPaneDataUnpinMutation(\n  $tarvelId: ID!\n  $artifactId: ID!\n) {\n  unpinTarvelArtifact(tarvelId: $tarvelId, artifactId: $artifactId) {\n    pinnedArtifactIds\n  }\n}\n"
  }
};
})();

(node as any).hash = "3924fc296cb0dea342cfa6d53736efff";

export default node;
