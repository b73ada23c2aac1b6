/**
 * @generated SignedSource<<1e3e39f9311ba8718a8786ab0d1c045d>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type appRuntimeErrorsReportMutation$variables = {
  appId: string;
  errors: unknown;
  publicationId?: string | null | undefined;
};
export type appRuntimeErrorsReportMutation$data = {
  readonly reportAppRuntimeErrors: boolean;
};
export type appRuntimeErrorsReportMutation = {
  response: appRuntimeErrorsReportMutation$data;
  variables: appRuntimeErrorsReportMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "appId"
},
v1 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "errors"
},
v2 = {
  "defaultValue": null,
  "kind": "LocalArgument",
  "name": "publicationId"
},
v3 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "appId",
        "variableName": "appId"
      },
      {
        "kind": "Variable",
        "name": "errors",
        "variableName": "errors"
      },
      {
        "kind": "Variable",
        "name": "publicationId",
        "variableName": "publicationId"
      }
    ],
    "kind": "ScalarField",
    "name": "reportAppRuntimeErrors",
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
    "name": "appRuntimeErrorsReportMutation",
    "selections": (v3/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": [
      (v0/*:: as any*/),
      (v2/*:: as any*/),
      (v1/*:: as any*/)
    ],
    "kind": "Operation",
    "name": "appRuntimeErrorsReportMutation",
    "selections": (v3/*:: as any*/)
  },
  "params": {
    "cacheID": "d55ac488f13f0dfe3e13ab13f71e1b2b",
    "id": null,
    "metadata": {},
    "name": "appRuntimeErrorsReportMutation",
    "operationKind": "mutation",
    "text": "mutation appRuntimeErrorsReportMutation(\n  $appId: ID!\n  $publicationId: ID\n  $errors: JSON!\n) {\n  reportAppRuntimeErrors(appId: $appId, publicationId: $publicationId, errors: $errors)\n}\n"
  }
};
})();

(node as any).hash = "b6560d45ec29b9ef14a5c2a09468af18";

export default node;
