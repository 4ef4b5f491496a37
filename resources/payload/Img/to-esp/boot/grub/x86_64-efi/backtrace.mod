Keelview sample payload: placeholder boot loader module "backtrace.mod".
