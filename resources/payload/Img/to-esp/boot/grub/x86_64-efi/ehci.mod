Keelview sample payload: placeholder boot loader module "ehci.mod".
