/**
 * @generated SignedSource<<cdd65f558cfb6f4fb480ae246f7222a5>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type profileSettingsWindowConfirmLogoMutation$variables = {
  fileId: string;
};
export type profileSettingsWindowConfirmLogoMutation$data = {
  readonly confirmAccountLogo: {
    readonly id: string;
    readonly logoUrl: string | null | undefined;
  } | null | undefined;
};
export type profileSettingsWindowConfirmLogoMutation = {
  response: profileSettingsWindowConfirmLogoMutation$data;
  variables: profileSettingsWindowConfirmLogoMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "fileId"
  }
],
v1 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "fileId",
        "variableName": "fileId"
      }
    ],
    "concreteType": "Account",
    "kind": "LinkedField",
    "name": "confirmAccountLogo",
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
        "name": "logoUrl",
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
    "name": "profileSettingsWindowConfirmLogoMutation",
    "selections": (v1/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "profileSettingsWindowConfirmLogoMutation",
    "selections": (v1/*:: as any*/)
  },
  "params": {
    "cacheID": "5262c8b5db0f7363b639a22faf872d51",
    "id": null,
    "metadata": {},
    "name": "profileSettingsWindowConfirmLogoMutation",
    "operationKind": "mutation",
    "text": "mutation profileSettingsWindowConfirmLogoMutation(\n  $fileId: ID!\n) {\n  confirmAccountLogo(fileId: $fileId) {\n    id\n    logoUrl\n  }\n}\n"
  }
};
})();

(node as any).hash = "c7f4716ebcef6927c5effd7c0014ed77";

export default node;
