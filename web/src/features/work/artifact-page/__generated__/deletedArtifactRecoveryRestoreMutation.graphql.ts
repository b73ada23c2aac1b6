/**
 * @generated SignedSource<<d706257ed324e6493c40b180aaabf9f2>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type deletedArtifactRecoveryRestoreMutation$variables = {
  entryId: string;
  tarvelId: string;
};
export type deletedArtifactRecoveryRestoreMutation$data = {
  readonly restoreTarvelRecoveryEntry: {
    readonly entryId: string;
    readonly restored: boolean;
  } | null | undefined;
};
export type deletedArtifactRecoveryRestoreMutation = {
  response: deletedArtifactRecoveryRestoreMutation$data;
  variables: deletedArtifactRecoveryRestoreMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "entryId"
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
        "name": "entryId",
        "variableName": "entryId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelRecoveryRestore",
    "kind": "LinkedField",
    "name": "restoreTarvelRecoveryEntry",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "entryId",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "restored",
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
    "name": "deletedArtifactRecoveryRestoreMutation",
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
    "name": "deletedArtifactRecoveryRestoreMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "112c47b78ab2163e634d325424fe4351",
    "id": null,
    "metadata": {},
    "name": "deletedArtifactRecoveryRestoreMutation",
    "operationKind": "mutation",
    "text": "mutation deletedArtifactRecoveryRestoreMutation(\n  $tarvelId: ID!\n  $entryId: ID!\n) {\n  restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) {\n    entryId\n    restored\n  }\n}\n"
  }
};
})();

(node as any).hash = "4ca35d2f6775a735adf5b373ea8e3989";

export default node;
