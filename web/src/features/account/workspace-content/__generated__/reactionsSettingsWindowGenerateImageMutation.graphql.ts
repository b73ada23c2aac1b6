/**
 * @generated SignedSource<<b8b8a1a6ddc18077e4ddab4859f5b9fa>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type reactionsSettingsWindowGenerateImageMutation$variables = {
  prompt: string;
};
export type reactionsSettingsWindowGenerateImageMutation$data = {
  readonly generateReactionImage: {
    readonly contentType: string | null | undefined;
    readonly imageBase64: string | null | undefined;
    readonly model: string | null | undefined;
    readonly size: string | null | undefined;
  } | null | undefined;
};
export type reactionsSettingsWindowGenerateImageMutation = {
  response: reactionsSettingsWindowGenerateImageMutation$data;
  variables: reactionsSettingsWindowGenerateImageMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "prompt"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "prompt",
        "variableName": "prompt"
      }
    ],
    "concreteType": "GeneratedReactionImage",
    "kind": "LinkedField",
    "name": "generateReactionImage",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "imageBase64",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "contentType",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "model",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "size",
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
    "name": "reactionsSettingsWindowGenerateImageMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "reactionsSettingsWindowGenerateImageMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "aec913598c49aed298c03f1b9f5908ff",
    "id": null,
    "metadata": {},
    "name": "reactionsSettingsWindowGenerateImageMutation",
    "operationKind": "mutation",
    "text": "mutation reactionsSettingsWindowGenerateImageMutation(\n  $prompt: String!\n) {\n  generateReactionImage(prompt: $prompt) {\n    imageBase64\n    contentType\n    model\n    size\n  }\n}\n"
  }
};
})();

(node as any).hash = "5264ddefe597f5f62967ea44a58768cf";

export default node;
