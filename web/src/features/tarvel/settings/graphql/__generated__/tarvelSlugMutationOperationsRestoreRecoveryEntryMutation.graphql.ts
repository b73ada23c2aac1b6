/**
 * @generated SignedSource<<7b7b5c29566500ef2c6f3db43ff4f240>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSlugMutationOperationsRestoreRecoveryEntryMutation$variables = {
  entryId: string;
  tarvelId: string;
};
export type tarvelSlugMutationOperationsRestoreRecoveryEntryMutation$data = {
  readonly restoreTarvelRecoveryEntry: {
    readonly entryId: string;
    readonly restored: boolean;
  } | null | undefined;
};
export type tarvelSlugMutationOperationsRestoreRecoveryEntryMutation = {
  response: tarvelSlugMutationOperationsRestoreRecoveryEntryMutation$data;
  variables: tarvelSlugMutationOperationsRestoreRecoveryEntryMutation$variables;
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
    "name": "tarvelSlugMutationOperationsRestoreRecoveryEntryMutation",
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
    "name": "tarvelSlugMutationOperationsRestoreRecoveryEntryMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "7ba57c4e85e8d94227739ea3364bfe67",
    "id": null,
    "metadata": {},
    "name": "tarvelSlugMutationOperationsRestoreRecoveryEntryMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSlugMutationOperationsRestoreRecoveryEntryMutation(\n  $tarvelId: ID!\n  $entryId: ID!\n) {\n  restoreTarvelRecoveryEntry(tarvelId: $tarvelId, entryId: $entryId) {\n    entryId\n    restored\n  }\n}\n"
  }
};
})();

(node as any).hash = "30bfc8581de78597f5ec015dce789e68";

export default node;
