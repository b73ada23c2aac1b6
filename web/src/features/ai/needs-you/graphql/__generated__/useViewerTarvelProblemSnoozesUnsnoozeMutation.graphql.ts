/**
 * @generated SignedSource<<391e4483c88086852756208da77fd320>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerTarvelProblemSnoozesUnsnoozeMutation$variables = {
  problemKey: string;
  tarvelId: string;
};
export type useViewerTarvelProblemSnoozesUnsnoozeMutation$data = {
  readonly unsnoozeViewerTarvelProblem: boolean;
};
export type useViewerTarvelProblemSnoozesUnsnoozeMutation = {
  response: useViewerTarvelProblemSnoozesUnsnoozeMutation$data;
  variables: useViewerTarvelProblemSnoozesUnsnoozeMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "problemKey"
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
        "name": "problemKey",
        "variableName": "problemKey"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "kind": "ScalarField",
    "name": "unsnoozeViewerTarvelProblem",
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
    "name": "useViewerTarvelProblemSnoozesUnsnoozeMutation",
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
    "name": "useViewerTarvelProblemSnoozesUnsnoozeMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "60f782afd0a35b14d584d9af73180205",
    "id": null,
    "metadata": {},
    "name": "useViewerTarvelProblemSnoozesUnsnoozeMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerTarvelProblemSnoozesUnsnoozeMutation(\n  $tarvelId: ID!\n  $problemKey: String!\n) {\n  unsnoozeViewerTarvelProblem(tarvelId: $tarvelId, problemKey: $problemKey)\n}\n"
  }
};
})();

(node as any).hash = "9b9f5a7bf636a3d6b93cd00d02021c1c";

export default node;
