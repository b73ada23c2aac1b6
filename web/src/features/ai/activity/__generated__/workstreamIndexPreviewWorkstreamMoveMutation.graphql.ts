/**
 * @generated SignedSource<<b80ec0da38cdd6b54bcda13266a9919f>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type PreviewWorkstreamMoveInput = {
  destinationTarvelId: string;
  workstreamId: string;
};
export type workstreamIndexPreviewWorkstreamMoveMutation$variables = {
  input: PreviewWorkstreamMoveInput;
};
export type workstreamIndexPreviewWorkstreamMoveMutation$data = {
  readonly previewWorkstreamMove: {
    readonly audienceVersionToken: string;
    readonly destinationTarvelName: string;
    readonly losingAccessCount: number;
    readonly newlyGainingAccessCount: number;
    readonly referencedItemCount: number;
    readonly requiresExposureConfirmation: boolean;
  } | null | undefined;
};
export type workstreamIndexPreviewWorkstreamMoveMutation = {
  response: workstreamIndexPreviewWorkstreamMoveMutation$data;
  variables: workstreamIndexPreviewWorkstreamMoveMutation$variables;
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
    "concreteType": "WorkstreamMovePreview",
    "kind": "LinkedField",
    "name": "previewWorkstreamMove",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "destinationTarvelName",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "newlyGainingAccessCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "losingAccessCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "referencedItemCount",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "requiresExposureConfirmation",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "audienceVersionToken",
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
    "name": "workstreamIndexPreviewWorkstreamMoveMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "workstreamIndexPreviewWorkstreamMoveMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "437d89f7ab80211c33402fddf4b01d39",
    "id": null,
    "metadata": {},
    "name": "workstreamIndexPreviewWorkstreamMoveMutation",
    "operationKind": "mutation",
    "text": "mutation workstreamIndexPreviewWorkstreamMoveMutation(\n  $input: PreviewWorkstreamMoveInput!\n) {\n  previewWorkstreamMove(input: $input) {\n    destinationTarvelName\n    newlyGainingAccessCount\n    losingAccessCount\n    referencedItemCount\n    requiresExposureConfirmation\n    audienceVersionToken\n  }\n}\n"
  }
};
})();

(node as any).hash = "b6bfa6182801388b96329bf01763a297";

export default node;
