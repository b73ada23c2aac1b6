/**
 * @generated SignedSource<<9140bbcf609f350bdae13bddd2817b0a>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerTarvelProblemSnoozesSnoozeMutation$variables = {
  fingerprint: string;
  problemKey: string;
  tarvelId: string;
  until: string;
};
export type useViewerTarvelProblemSnoozesSnoozeMutation$data = {
  readonly snoozeViewerTarvelProblem: {
    readonly fingerprint: string;
    readonly problemKey: string;
    readonly tarvelId: string;
    readonly until: string;
  };
};
export type useViewerTarvelProblemSnoozesSnoozeMutation = {
  response: useViewerTarvelProblemSnoozesSnoozeMutation$data;
  variables: useViewerTarvelProblemSnoozesSnoozeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "fingerprint"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "problemKey"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "tarvelId"
},
v3 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "until"
},
v4 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fingerprint",
        "variableName": "fingerprint"
      },
      {
        "kind": "Variable",
        "name": "problemKey",
        "variableName": "problemKey"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      },
      {
        "kind": "Variable",
        "name": "until",
        "variableName": "until"
      }
    ],
    "concreteType": "ViewerTarvelProblemSnooze",
    "kind": "LinkedField",
    "name": "snoozeViewerTarvelProblem",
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
        "name": "problemKey",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "fingerprint",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "until",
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
      (v2/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Fragment",
    "metadata": null,
    "name": "useViewerTarvelProblemSnoozesSnoozeMutation",
    "selections": (v4/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v2/*:: as any*/),
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v3/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useViewerTarvelProblemSnoozesSnoozeMutation",
    "selections": (v4/*:: as any*/)
  },
  "params": {
    "cacheID": "2ce46d8fe75bfd80bacc4a3eb2e1c15c",
    "id": null,
    "metadata": {},
    "name": "useViewerTarvelProblemSnoozesSnoozeMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerTarvelProblemSnoozesSnoozeMutation(\n  $tarvelId: ID!\n  $problemKey: String!\n  $fingerprint: String!\n  $until: DateTime!\n) {\n  snoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey, fingerprint: $fingerprint, until: $until) {\n    tarvelId\n    problemKey\n    fingerprint\n    until\n  }\n}\n"
  }
};
})();

(node as any).hash = "5442e6d99c094cd6d04cd864a6706851";

export default node;
