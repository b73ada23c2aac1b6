/**
 * @generated SignedSource<<2fa7768599c219ef03ed135dad724089>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type tarvelSetupChecklistOperationsQuery$variables = {
  tarvelId: string;
};
export type tarvelSetupChecklistOperationsQuery$data = {
  readonly tarvelSetupChecklist: {
    readonly setupComplete: boolean;
    readonly tarvelId: string;
    readonly tarvelName: string;
    readonly templateProgress: {
      readonly checks: ReadonlyArray<{
        readonly howTo: string | null | undefined;
        readonly id: string;
        readonly label: string;
        readonly status: string;
      }>;
      readonly complete: boolean;
      readonly style: string | null | undefined;
      readonly title: string | null | undefined;
    } | null | undefined;
  } | null | undefined;
};
export type tarvelSetupChecklistOperationsQuery = {
  response: tarvelSetupChecklistOperationsQuery$data;
  variables: tarvelSetupChecklistOperationsQuery$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "tarvelId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "tarvelId",
        "variableName": "tarvelId"
      }
    ],
    "concreteType": "TarvelSetupChecklist",
    "kind": "LinkedField",
    "name": "tarvelSetupChecklist",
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
        "name": "tarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "setupComplete",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSetupTemplateProgress",
        "kind": "LinkedField",
        "name": "templateProgress",
        "plural": false,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "style",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "title",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "complete",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "concreteType": "TarvelSetupCheck",
            "kind": "LinkedField",
            "name": "checks",
            "plural": true,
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
                "name": "label",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "status",
                "storageKey": null
              },
              {
                "alias": null,
                "args": null,
                "kind": "ScalarField",
                "name": "howTo",
                "storageKey": null
              }
            ],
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
    "name": "tarvelSetupChecklistOperationsQuery",
    "selections": (v1/*:: as any*/),
    "type": "Query",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSetupChecklistOperationsQuery",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "21c40f7ba245091ad4302a49cc7d98b2",
    "id": null,
    "metadata": {},
    "name": "tarvelSetupChecklistOperationsQuery",
    "operationKind": "query",
    "text": "query tarvelSetupChecklistOperationsQuery(\n  $tarvelId: ID!\n) {\n  tarvelSetupChecklist(tarvelId: $tarvelId) {\n    tarvelId\n    tarvelName\n    setupComplete\n    templateProgress {\n      style\n      title\n      complete\n      checks {\n        id\n        label\n        status\n        howTo\n      }\n    }\n  }\n}\n"
  }
};
})();

(node as any).hash = "0cb979fa92dfaaf91fd584dd4929f56b";

export default node;
