/**
 * @generated SignedSource<<20039f5db0e5a83e62eda9f1d57e30fa>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type UpdateWorkstreamFeedPreferencesInput = {
  unpinnedPinnedKinds: ReadonlyArray<string>;
  workstreamId: string;
};
export type workstreamIndexUpdateWorkstreamFeedPreferencesMutation$variables = {
  input: UpdateWorkstreamFeedPreferencesInput;
};
export type workstreamIndexUpdateWorkstreamFeedPreferencesMutation$data = {
  readonly updateWorkstreamFeedPreferences: {
    readonly feedPreferences: {
      readonly unpinnedPinnedKinds: ReadonlyArray<string>;
    } | null | undefined;
    readonly id: string;
  } | null | undefined;
};
export type workstreamIndexUpdateWorkstreamFeedPreferencesMutation = {
  response: workstreamIndexUpdateWorkstreamFeedPreferencesMutation$data;
  variables: workstreamIndexUpdateWorkstreamFeedPreferencesMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "Workstream",
    "kind": "LinkedField",
    "name": "updateWorkstreamFeedPreferences",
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
        "concreteType": "WorkstreamFeedPreferences",
        "kind": "LinkedField",
        "name": "feedPreferences",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "unpinnedPinnedKinds",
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
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "workstreamIndexUpdateWorkstreamFeedPreferencesMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexUpdateWorkstreamFeedPreferencesMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "0d109dc0957f2fe50d11541c711ae967",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexUpdateWorkstreamFeedPreferencesMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexUpdateWorkstreamFeedPreferencesMutation(\n  $input: UpdateWorkstreamFeedPreferencesInput!\n) {\n  updateWorkstreamFeedPreferences(input: $input) {\n    id\n    feedPreferences {\n      unpinnedPinnedKinds\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "98e42ed11b0785c4f999327ba35b6581";

export default node;
