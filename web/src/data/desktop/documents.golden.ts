// The shapes of the desktop's own documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as terminalCli from './useTerminalCliSignIn.ts';


export const DESKTOP_DOCUMENTS: [ConcreteRequest, string][] = [
  [terminalCli.useTerminalCliSignInRequestQuery, '($userCode: String!) cliDeviceAuthorization(userCode) { userCode status consentCatalogDigest }'],
  [terminalCli.useTerminalCliSignInApproveMutation, '($input: ApproveCliDeviceAuthorizationInput!) approveCliDeviceAuthorization(input) { userCode status }'],
];
