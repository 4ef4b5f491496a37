Keelview sample payload: placeholder boot loader module "afsplitter.mod".
