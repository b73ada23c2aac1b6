/**
 * @generated SignedSource<<109042e3489033bee1cbe1e4b0bdfdef>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type useViewerCliHealthSetFolderAnswerMutation$variables = {
  answer: string;
  projectId: string;
  tarvelId?: string | null | undefined;
};
export type useViewerCliHealthSetFolderAnswerMutation$data = {
  readonly setViewerCliFolderAnswer: {
    readonly answer: string | null | undefined;
    readonly id: string;
    readonly tarvelId: string | null | undefined;
  };
};
export type useViewerCliHealthSetFolderAnswerMutation = {
  response: useViewerCliHealthSetFolderAnswerMutation$data;
  variables: useViewerCliHealthSetFolderAnswerMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "answer"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "projectId"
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
        "name": "answer",
        "variableName": "answer"
      },
      {
        "kind": "Variable",
        "name": "projectId",
        "variableName": "projectId"
      },
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "CliProject",
    "kind": "LinkedField",
    "name": "setViewerCliFolderAnswer",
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
        "kind": "ScalarField",
        "name": "answer",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tarvelId",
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
    "name": "useViewerCliHealthSetFolderAnswerMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v1/*:: as any*/),
      (v0/*:: as any*/),
      (v2/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "useViewerCliHealthSetFolderAnswerMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "70360de2a2e54735448de7a820d6074f",
    "id": null,
    "metadata": {},
    "name": "useViewerCliHealthSetFolderAnswerMutation",
    "operationKind": "mutation",
    "text": "mutation useViewerCliHealthSetFolderAnswerMutation(\n  $projectId: ID!\n  $answer: String!\n  $tarvelId: ID\n) {\n  setViewerCliFolderAnswer(projectId: $projectId, answer: $answer, tarvelId: $tarvelId) {\n    id\n    answer\n    tarvelId\n  }\n}\n"
  }
};
})();

(node as any).hash = "47c02ce4b006a3147e3416dd354d3a89";

export default node;
